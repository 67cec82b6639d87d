#pragma once
// Hides its object `waitTime` game seconds after it is shown; hiding it earlier drops the wait.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class CloseByTime : public engine::Component {
public:
    float waitTime = 3;  ///< game seconds

    static void Describe(engine::Type<CloseByTime>& t) { t.Field("waitTime", &CloseByTime::waitTime); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle close;
};
