// SPDX-License-Identifier: MIT
#include "light/LightStatus.h"

#include "light/ColourMeasure.h"
#include "light/LightModel.h"
#include "text/Texts.h"

namespace light {

QString StatusLines(const LightModel& model, const LightState& state)
{
    const auto measure = [&model](int area) {
        return MeasureText(MeasureColour(model.displayedColour(area)));
    };
    const auto onOff = [](bool on) { return on ? AppText::kStatusAn() : AppText::kStatusAus(); };
    const QStringList lines{
        AppText::kStatusLinks().arg(measure(1)),
        AppText::kStatusRechts().arg(measure(2)),
        AppText::kStatusLicht().arg(onOff(state.on)),
        AppText::kStatusRandlicht().arg(onOff(state.edgeLight)),
        AppText::kStatusSzene().arg(state.scene.isEmpty() ? AppText::kStatusKeineSzene()
                                                          : state.scene),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace light
