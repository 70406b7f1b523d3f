// The radius r(θ) each edition computes for each curve family, written out for people: the
// release texts list them, and a test evaluates every one against the generator.
//
// UTF-8. The notation: the coefficients a, b, c and the angle θ; "·" multiplies, "/" divides,
// "^" raises to a power and binds tighter than both; sin, cos, ln (the natural logarithm) and √
// apply to the one term after them ("sin θ", "√(θ + b)"). Only the value matters here: the
// generator's order of evaluation and rounding steps are its own.
#pragma once

#include <iterator>

#include "editions/editions.h"

struct FormulaTexts {
  const char* japanese;
  const char* english;
};

// In CurveType order. The two editions read the same except in Special 6 to 8.
// clang-format off
inline constexpr FormulaTexts kFormulaTexts[] = {
    {"a·(θ + b) + c", "a·(θ + b) + c"},                    // Archimedean
    {"a·√(θ + b) + c", "a·√(θ + b) + c"},                  // Parabolic
    {"a / (θ + b) + c", "a / (θ + b) + c"},                // Hyperbolic
    {"a / (√θ + b) + c", "a / (√θ + b) + c"},              // Lituus
    {"c·a^(θ + b)", "c·a^(θ + b)"},                        // Logarithmic
    {"a·(θ + b)^c", "a·(θ + b)^c"},                        // Special1
    {"a / (θ + b)^c", "a / (θ + b)^c"},                    // Special2
    {"a·θ·(sin(b·θ) + c)", "a·θ·(sin(b·θ) + c)"},          // Special3
    {"a·ln(θ + b) + c", "a·ln(θ + b) + c"},                // Special4
    {"a / ln(θ + b) + c", "a / ln(θ + b) + c"},            // Special5
    {"a·θ·(cos(b·θ) + sin θ + c)", "√θ"},                  // Special6
    {"a·θ·(cos(b·θ) + b·sin θ + c)", "θ / (sin θ + 3)"},   // Special7
    {"a·(θ + b·sin(c·θ))", "2·θ + 4·sin θ"},               // Special8
};
// clang-format on
static_assert(std::size(kFormulaTexts) == kCurveTypeCount, "one row a family of the list");
