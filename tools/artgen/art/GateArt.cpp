// The grown-up's gate: its card, one question picture for each number it can ask for
// ("Tap forty-seven"), the round button a number sits on and the ten figures the
// numbers are made of.
#include <string>

#include "Output.h"
#include "Registry.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"

namespace artgen {
namespace {

using namespace palette;

// Collects the gate's pictures in one table, each entry pairing a file name and pixel size with a
// drawing function, and hands it to the queue under "gate_art". The two fixed pictures come first,
// then loops add the questions and the digits. The loop lambdas copy their number, because the
// table outlives the loop that fills it.
const char* const kUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

void gateCard(Canvas& c) {
    ui::panel(c, 6, 30, c.width() - 12, c.height() - 36, 40, kSky);
    for (int i = 0; i < 5; ++i) {
        c.heart(c.width() * (0.2 + 0.15 * i), 30, 34);
        c.paint(i % 2 ? kPink : kLilac, 2);
    }
    c.text("For grown-ups", 60, 44, c.width() - 120, 44, 30, kPurple);
}

void question(Canvas& c, int number) {
    // Needs a number from 21 to 99 with a non-zero unit: 47 reads kTens[4] and kUnits[7], while 40
    // would end in a bare hyphen and 13 would have no tens word.
    c.label(std::string("Tap ") + kTens[number / 10] + "-" + kUnits[number % 10], 6, 4, c.width() - 12,
            c.height() - 8, 50, kInk);
}

void numberButton(Canvas& c) {
    ui::roundButton(c, kLemon, [](Canvas&, double, double, double) {});
}

void figure(Canvas& c, int digit) {
    c.label(std::to_string(digit), 0, 0, c.width(), c.height(), 70, kPurple);
}

Pictures gatePictures() {
    Pictures table = {{"gate_bg.png", {600, 460}, gateCard}, {"gate_number.png", {124, 124}, numberButton}};
    for (int number = 21; number <= 99; ++number) {
        // Skips 30, 40 and so on up to 90, which leaves 72 questions.
        if (number % 10 == 0) continue;
        table.push_back({"gate_q_" + std::to_string(number) + ".png", {520, 80}, [number](Canvas& c) {
                             question(c, number);
                         }});
    }
    for (int digit = 0; digit <= 9; ++digit)
        table.push_back({"gate_digit_" + std::to_string(digit) + ".png", {46, 76}, [digit](Canvas& c) {
                             figure(c, digit);
                         }});
    return table;
}

}  // namespace

ARTGEN_JOBS("gate_art", [](WorkQueue& jobs) { addPictures(jobs, gatePictures()); });

}  // namespace artgen
