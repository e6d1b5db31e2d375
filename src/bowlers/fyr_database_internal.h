// The SOCI session behind TFyrDatabase, for the object classes of this folder only.
#pragma once

#include <soci/soci.h>

#include "bowlers/fyr_database.h"

namespace nrx {

struct TFyrDatabase::Impl {
  soci::session Session;
  TFyrEngine Engine = TFyrEngine::SQLite;
  int SchemaVersion = 0;
  bool Open = false;
};

inline soci::session& FyrSession(TFyrDatabase& db) {
  return db.Internal().Session;
}

}  // namespace nrx
