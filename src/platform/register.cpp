/*
 * Adds one engine system that advances HTTP transfers, then push notifications, in the
 * platform-events phase, and abandons open requests at shutdown.
 */
#include "platform/register.h"

#include "platform/http.h"
#include "platform/push_service.h"

namespace platform {
namespace {

class PlatformSystem : public engine::System {
public:
    void PlatformEvents() override {
        Http::Poll();
        PushService::Poll();
    }
    void Shutdown() override { Http::CancelAll(); }
};

}  // namespace

void InstallPlatform(engine::Engine& engine) { engine.AddSystem<PlatformSystem>(); }

}  // namespace platform
