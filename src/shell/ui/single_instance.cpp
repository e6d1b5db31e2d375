#include "shell/ui/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include "foundation/message_dialog.h"

namespace nrx {

namespace {

// A folder only this user can write, made when missing; false when the name is taken
// by anything else (another user's folder, a file, a link).
bool OwnPrivateFolder(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    return false;
  if ((st.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
  return true;
}

}  // namespace

QString SingleInstanceFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime;
  }
  // The temporary folder is shared by every user of the machine, and the user's name
  // may be unset or alike for two accounts: the user number keeps each user's lock
  // apart, in a folder nobody else can write.
  const QString uid = QString::number(::geteuid());
  const QString temp = QDir::tempPath() + QStringLiteral("/nrx2004-") + uid;
  if (OwnPrivateFolder(temp)) return temp;
  const QString home = QDir::homePath() + QStringLiteral("/.nrx2004-lock-") + uid;
  OwnPrivateFolder(home);
  return home;
}

TSingleInstance::TSingleInstance(const QString& folder) {
  QString dir = folder.isEmpty() ? SingleInstanceFolder() : folder;
  QDir().mkpath(dir);
  lock_ = std::make_unique<QLockFile>(dir + QStringLiteral("/nrx2004.lock"));
  // A lock left by a copy that crashed is taken over once its process is gone; a
  // running copy never goes stale.
  lock_->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
  if (held_) lock_->unlock();
}

bool TSingleInstance::Claim() {
  if (held_) return true;
  held_ = lock_->tryLock(0);
  if (!held_) ShowDialog("You may only run 1 copy of this program at a time", kKindSorry, kBtnOk);
  return held_;
}

}  // namespace nrx
