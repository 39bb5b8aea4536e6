#pragma once
// The popups' part of the harness's state dump: the open ones bottom to top, the queue in
// the order it opens, and the texts of the open popups' labels by object name. It only
// reads: a dump made while no station exists makes none.
#include <nlohmann/json.hpp>

namespace app {

void DumpPopups(nlohmann::json& out);

}  // namespace app
