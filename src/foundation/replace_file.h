// Rewrites a whole file of fixed-size records so that a crash leaves either the old
// file or the new one: the records go to a temporary file beside it, which is then
// renamed over the old one.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/record_file.h"

namespace nrx {

// Opens the file; a missing file is created. A file that exists but cannot be opened
// is left alone. 0 when open, -1 otherwise (reported by the record files).
int OpenOrCreateMissing(TRecordFile& file);

// `file` names the target (RecFileInit done, closed). The target is opened first when
// it exists, so that another program holding it is refused as any write would be; a
// target that exists but cannot be opened is left alone. A shared read-only
// descriptor writes nothing and succeeds. 0 on success, -1 on failure (reported).
int ReplaceRecordFile(TRecordFile& file, const void* records, std::int32_t count);

// Puts what was written to an open file on the disk, so that a rename that follows
// cannot leave an empty or partly written file in place of the old one after a crash.
// 0, or -1 after a message naming the file.
int SyncRecordFile(const TRecordFile& file);

// The same for a file written and closed by other means. False when it could not be.
bool SyncFileToDisk(const std::filesystem::path& file);

// The same with a temporary file of the caller's choice.
int ReplaceRecordFileVia(TRecordFile& file, const std::filesystem::path& temporary,
                         const void* records, std::int32_t count);

}  // namespace nrx
