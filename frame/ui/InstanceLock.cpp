#include "frame/ui/InstanceLock.h"

#include "frame/ui/ProgramSettings.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace velmora {

// The lock files record the process's application name and the platform
// checks it against the holder's program file, so the application name is
// left at its default (the program file's name).

InstanceLock::InstanceLock(QString folder) : folder_(folder.isEmpty() ? DefaultFolder() : std::move(folder)) {}

InstanceLock::~InstanceLock() { Release(); }

QString InstanceLock::DefaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

QString InstanceLock::SlotPath(int slot) const {
    return QDir(folder_).filePath(QStringLiteral("velmora-%1.lock").arg(slot));
}

bool InstanceLock::Acquire() {
    if (lock_) return true;
    QDir().mkpath(folder_);
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto lock = std::make_unique<QLockFile>(SlotPath(slot));
        lock->setStaleLockTime(0);  // only a dead holder makes a slot stale, never its age
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            slot_ = slot;
            return true;
        }
    }
    return false;
}

void InstanceLock::Release() {
    if (lock_) lock_->unlock();
    lock_.reset();
    slot_ = -1;
}

bool InstanceLock::AnotherInstanceRunning() const {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (slot == slot_) continue;
        QLockFile probe(SlotPath(slot));
        probe.setStaleLockTime(0);
        if (probe.tryLock(0)) {
            probe.unlock();  // free (or left by a crashed instance, now cleared)
        } else if (probe.error() == QLockFile::LockFailedError) {
            return true;
        }
    }
    return false;
}

bool RefuseSecondInstance(const QString& multipleInstancesText, bool anotherInstanceRunning) {
    // Only "1" allows a second instance; "0" and anything that is neither
    // (a 44-digit number, "1, 0", damaged bytes) keep the default, "0".
    return anotherInstanceRunning && multipleInstancesText.trimmed() != QLatin1String("1");
}

}  // namespace velmora
