#pragma once
#include <string>

namespace platform {

/// The device's unique identifier: the `device_id` setting when set, else the system's, else one made
/// once and kept in the data folder.
std::string DeviceId();

}  // namespace platform
