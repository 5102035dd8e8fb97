// Generates the pictures of the four-player race that the shared set lacks:
// the mark of an empty seat (a person crossed out), drawn white so the scene
// tints it, written as pictures/race/<name>.png under the output folder.
#include <algorithm>
#include <cstdio>
#include <string>

#include "AssetCanvas.h"

using namespace assets;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_race OUTDIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    const float s = 256;
    const Rgba white = Rgba::Hex(0xffffff);
    auto person = [](float x, float y) {
        float head = sdf::Circle(x, y, 128, 88, 38);
        float body = sdf::RoundedRect(x, y, 62, 138, 132, 90, 44);
        return std::min(head, std::max(body, y - 204.0f));
    };
    Canvas out(256, 256);
    out.FillShape(
        [&](float x, float y) {
            return std::max(person(x, y), -(sdf::Segment(x, y, {40, 40}, {216, 216}) - 24));
        },
        white);
    out.FillShape([&](float x, float y) { return sdf::Segment(x, y, {40, 40}, {216, 216}) - 13; }, white);
    out.FillRing(s / 2, s / 2, 124, 14, white);
    return out.SavePng(outDir + "/pictures/race/no_player.png") ? 0 : 1;
}
