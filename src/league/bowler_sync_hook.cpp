#include "league/bowler_sync_hook.h"

namespace nrx {
namespace {

TBowlerSyncHook g_hook = nullptr;

}  // namespace

void SetBowlerSyncHook(TBowlerSyncHook hook) {
  g_hook = hook;
}

void RunBowlerSyncHook(TBowlerSyncPoint point) {
  if (g_hook != nullptr) g_hook(point);
}

}  // namespace nrx
