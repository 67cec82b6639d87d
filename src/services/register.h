#pragma once

/// Registers the services' components (the internet clock, the games service) with the type registry.
void RegisterServiceTypes();
