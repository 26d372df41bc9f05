#include "oscilloscope_sim/logic/BenchLayout.h"

#include "runtime/Round.h"

#include <algorithm>
#include <array>

namespace oscilloscope_sim {

PixelPoint anchorPoint(int left, int top, int width, int height) {
    return {left + runtime::Round(height / 2.0), top + runtime::Round(width / 2.0)};
}

namespace {

constexpr std::array<CarriedPart, 9> lampParts{{{"Image13", 0, 139},
                                                {"Image14", 95, 139},
                                                {"Label1", 20, 120},
                                                {"Shape5", 33, 5},
                                                {"Shape6", 80, 5},
                                                {"Shape7", 46, 2},
                                                {"Shape11", 31, 84},
                                                {"Shape12", 44, 11},
                                                {"Shape13", 64, 11}}};

// The open switch moves the closed picture first; its terminals follow that picture at
// (24, 82) and (92, 100), which is the same offset from the body.
constexpr std::array<CarriedPart, 8> openSwitchParts{{{"Image18", 0, 0},
                                                      {"Label23", 80, 160},
                                                      {"Image23", 0, 1},
                                                      {"Image12", 0, 1},
                                                      {"Image24", 116, 6},
                                                      {"Image15", 116, 6},
                                                      {"Image19", 24, 82},
                                                      {"Image20", 92, 100}}};

constexpr std::array<CarriedPart, 7> closedSwitchParts{{{"Image21", 0, 0},
                                                        {"Image23", 6, 0},
                                                        {"Image12", 6, 0},
                                                        {"Image24", 113, 7},
                                                        {"Image15", 113, 7},
                                                        {"Image19", 24, 82},
                                                        {"Image20", 92, 100}}};

constexpr std::array<CarriedPart, 5> rheostatParts{{{"Label22", 80, 140},
                                                    {"Image27", 24, -4},
                                                    {"Image3", 24, -4},
                                                    {"Image29", 224, 4},
                                                    {"Image28", -8, 38}}};

// The reversed diode and bridge pictures are not carried: they stay where they are.
constexpr std::array<CarriedPart, 11> diodePanelParts{{{"Label48", 130, 352},
                                                       {"Image74", 112, 88},
                                                       {"Image87", 48, 54},
                                                       {"Image75", 256, 104},
                                                       {"Image77", 80, 104},
                                                       {"Image82", 16, 104},
                                                       {"Image83", 332, 104},
                                                       {"Image84", 176, 24},
                                                       {"Image85", 176, 200},
                                                       {"Label51", 144, 32},
                                                       {"Label53", 112, 118}}};

constexpr std::array<CarriedPart, 5> lowVoltageLampParts{{{"Image71", 134, -10},
                                                          {"Image72", 42, 11},
                                                          {"Image89", 78, -50},
                                                          {"Image90", 78, -50},
                                                          {"Label50", 72, 136}}};

const std::array<DragRule, 7> rules{{
    {"Image2", 730, lampParts, true, false},
    {"Image21", 600, openSwitchParts, false, false},
    {"Image18", std::nullopt, closedSwitchParts, false, false},
    {"Image25", 540, rheostatParts, false, true},
    {"Image67", 580, diodePanelParts, false, false},
    {"Image70", 660, lowVoltageLampParts, false, false},
    {"Image58", std::nullopt, {}, false, false},
}};

} // namespace

std::span<const DragRule> dragRules() {
    return rules;
}

const DragRule* dragRuleFor(std::string_view body) {
    const auto it =
        std::find_if(rules.begin(), rules.end(), [&](const DragRule& r) { return r.body == body; });
    return it == rules.end() ? nullptr : &*it;
}

int draggedLeft(const DragRule& rule, int left, int pointerX, int dragStartX) {
    const int moved = left + pointerX - dragStartX;
    return rule.maxLeft && moved > *rule.maxLeft ? *rule.maxLeft : moved;
}

namespace {
// The least shift that puts [from, from + size) inside [lo, lo + room), the near edge winning.
int shiftInto(int from, int size, int lo, int room) {
    if (from + size > lo + room) return std::max(lo, lo + room - size) - from;
    return from < lo ? lo - from : 0;
}
} // namespace

PixelPoint shiftOntoBench(const runtime::Bounds& outline, const runtime::Bounds& bench) {
    return {shiftInto(outline.left, outline.width, bench.left, bench.width),
            shiftInto(outline.top, outline.height, bench.top, bench.height)};
}

} // namespace oscilloscope_sim
