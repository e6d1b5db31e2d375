// One copy of the program per user at a time: a lock file in the user's runtime
// folder, held for the whole run.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace nrx {

// The user's runtime folder; where it is not set, a folder of this user's own in the
// temporary folder (or the home folder when that name is taken by someone else).
QString SingleInstanceFolder();

class TSingleInstance {
 public:
  // `folder` empty: the user's runtime folder (see SingleInstanceFolder).
  explicit TSingleInstance(const QString& folder = {});
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Takes the lock; when another copy holds it, shows "You may only run 1 copy of
  // this program at a time" and returns false.
  bool Claim();
  bool Held() const { return held_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace nrx
