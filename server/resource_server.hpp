// The resource server: file lists and files from a folder of patches.
#pragma once

#include "core/files.hpp"
#include "server/message.hpp"

namespace zq::server {

/// Each folder in `patchesDir` is a patch of that name, and holds its files at their paths in the
/// game. A file beside the patches, such as the bootstrap's module, is served but in no list. Every
/// channel ("/v2/<project>/<channel>") gets the same patches.
Response serveResource(const Path& patchesDir, const Request& request);

}  // namespace zq::server
