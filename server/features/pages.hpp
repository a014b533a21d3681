// Web pages, from content/server/pages/.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// The page "pages/<name>.html" in the site's frame. Each "{{key}}" in it becomes that value,
/// escaped; one without a value becomes nothing.
Response page(const Call& call, const std::string& name, const Query& values = {});

}  // namespace zq::server
