#pragma once

/// Registers the services' components (the internet clock, the games service, the ad driver and the
/// house ads' screens) with the type registry.
void RegisterServiceTypes();
/// The stock's upward calls as the interface kit answers them, plus the achievement hooks of coins spent
/// and stars earned.
void InstallServiceStockHooks();
