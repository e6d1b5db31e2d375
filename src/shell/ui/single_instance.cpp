#include "shell/ui/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "foundation/message_dialog.h"

namespace nrx {

namespace {

QString LockFolder(const QString& folder) {
  if (!folder.isEmpty()) return folder;
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  // The temporary folder is shared: the user's name keeps each user's copy apart.
  return QDir::tempPath() + QStringLiteral("/nrx2004-") + qEnvironmentVariable("USER");
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& folder) {
  QString dir = LockFolder(folder);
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
