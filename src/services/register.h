#pragma once

/// Registers the services' components (the internet clock, the games service, the ad driver and the
/// house ads' screens) with the type registry.
void RegisterServiceTypes();
