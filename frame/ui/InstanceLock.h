#pragma once
// Detecting another running instance of the program. One lock file in the
// user's runtime folder carries a byte per instance slot; every instance holds
// a kernel lock on one byte for as long as its process lives, so a crashed
// instance leaves nothing behind that blocks the next start, and a later start
// reads the others' slots without creating or writing any file. A start looks
// at the others while it holds the file's gate byte: of starts at the same
// moment, the first through the gate runs and the others see it.
#include <QString>

namespace velmora {

class InstanceLock {
public:
    static constexpr int SlotCount = 16;

    // folder: where the lock file lives; empty for the user's runtime folder.
    explicit InstanceLock(QString folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The start's test, in one step under the gate: takes a free slot and looks
    // for another instance. When one runs and allowAnother is false, gives the
    // slot back and returns false. A lock file that cannot be opened blocks no
    // start; a start that finds every slot held runs (when allowed) without one.
    bool Enter(bool allowAnother);
    // Takes the first free slot; false when every slot is held.
    bool Acquire();
    void Release();
    // The slot held, -1 when none.
    int Slot() const { return slot_; }
    // Whether a slot other than ours is held by a live process.
    bool AnotherInstanceRunning();

    QString FilePath() const;
    static QString DefaultFolder();

private:
    bool Open();
    bool TakeGate();
    void DropGate();

    QString folder_;
    int fd_ = -1;
    int slot_ = -1;
};

// Whether "Multiple Instances" lets a start run beside another instance: only
// "1" does; "0" and anything that is neither (a 44-digit number, "1, 0",
// damaged bytes) keep the default, "0".
bool MultipleInstancesAllowed(const QString& multipleInstancesText);
// Whether a start must be refused: another instance runs and the setting does not allow it.
bool RefuseSecondInstance(const QString& multipleInstancesText, bool anotherInstanceRunning);

}  // namespace velmora
