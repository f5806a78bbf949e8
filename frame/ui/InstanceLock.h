#pragma once
// Detecting another running instance of the program. Every instance holds one
// lock file out of a small set of slots; another instance runs when another
// slot is held by a live process. A slot left behind by a crashed instance is
// taken over at once, since its holder's process is gone.
#include <QString>

#include <memory>

class QLockFile;

namespace velmora {

class InstanceLock {
public:
    static constexpr int SlotCount = 16;

    // folder: where the slots live; empty for the user's runtime folder.
    explicit InstanceLock(QString folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the first free slot; false when every slot is held.
    bool Acquire();
    void Release();
    // The slot held, -1 when none.
    int Slot() const { return slot_; }
    // Whether a slot other than ours is held by a live process.
    bool AnotherInstanceRunning() const;

    QString SlotPath(int slot) const;
    static QString DefaultFolder();

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    int slot_ = -1;
};

// Whether a start must be refused: "Multiple Instances" reads 0 (as a number
// within its text, so "" and texts without digits count as 0) and another instance runs.
bool RefuseSecondInstance(const QString& multipleInstancesText, bool anotherInstanceRunning);

}  // namespace velmora
