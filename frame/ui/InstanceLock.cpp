#include "frame/ui/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

// Byte 0 is the gate; bytes 1..SlotCount the slots. The locks are
// open-file-description locks: they belong to one opening of the file (two
// openings in one process see each other) and go with it, or with the process.
constexpr off_t GateByte = 0;

struct flock ByteRange(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

bool TryLock(int fd, short type, off_t start, off_t length = 1) {
    struct flock range = ByteRange(type, start, length);
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &range);
    } while (rc == -1 && errno == EINTR);
    return rc == 0;
}

// The gate is held only for the few system calls of a start's test; a holder
// that hangs there (stopped in a debugger) must not hang every later start.
constexpr auto GateWait = std::chrono::seconds(3);

}  // namespace

InstanceLock::InstanceLock(QString folder) : folder_(folder.isEmpty() ? DefaultFolder() : std::move(folder)) {}

InstanceLock::~InstanceLock() {
    Release();
    if (fd_ >= 0) ::close(fd_);
}

QString InstanceLock::DefaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

QString InstanceLock::FilePath() const { return QDir(folder_).filePath(QStringLiteral("velmora-instances.lock")); }

bool InstanceLock::Open() {
    if (fd_ >= 0) return true;
    const QString path = FilePath();
    // An existing file is only opened: no later start creates or writes anything.
    if (!QFile::exists(path)) QDir().mkpath(folder_);
    const QByteArray name = QFile::encodeName(path);
    do {
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd_ == -1 && errno == EINTR);
    return fd_ >= 0;
}

bool InstanceLock::TakeGate() {
    const auto until = std::chrono::steady_clock::now() + GateWait;
    while (!TryLock(fd_, F_WRLCK, GateByte)) {
        if (errno != EAGAIN && errno != EACCES) return false;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void InstanceLock::DropGate() { TryLock(fd_, F_UNLCK, GateByte); }

bool InstanceLock::Enter(bool allowAnother) {
    if (!Open()) return true;
    const bool gated = TakeGate();
    Acquire();
    const bool another = AnotherInstanceRunning();
    const bool runs = allowAnother || !another;
    if (!runs) Release();
    if (gated) DropGate();
    return runs;
}

bool InstanceLock::Acquire() {
    if (slot_ >= 0) return true;
    if (!Open()) return false;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (TryLock(fd_, F_WRLCK, GateByte + 1 + slot)) {
            slot_ = slot;
            return true;
        }
    }
    return false;
}

void InstanceLock::Release() {
    if (slot_ >= 0 && fd_ >= 0) TryLock(fd_, F_UNLCK, GateByte + 1 + slot_);
    slot_ = -1;
}

bool InstanceLock::AnotherInstanceRunning() {
    if (!Open()) return false;
    // Our own lock never conflicts with a test through our own opening, so
    // one look over every slot finds any held by another.
    struct flock range = ByteRange(F_WRLCK, GateByte + 1, SlotCount);
    if (::fcntl(fd_, F_OFD_GETLK, &range) != 0) return false;
    return range.l_type != F_UNLCK;
}

bool MultipleInstancesAllowed(const QString& multipleInstancesText) {
    return multipleInstancesText.trimmed() == QLatin1String("1");
}

bool RefuseSecondInstance(const QString& multipleInstancesText, bool anotherInstanceRunning) {
    return anotherInstanceRunning && !MultipleInstancesAllowed(multipleInstancesText);
}

}  // namespace velmora
