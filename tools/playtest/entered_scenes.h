// The scenes a run can stop at with --until-scene alone: those play enters.
#pragma once
#include <string>

// The title, every stage, and every scene a stage's boss defeat opens (the
// ending); not the empty numbers nor the select screens nothing leads to.
bool PlayEnters(int scene);
// "1, 2, 3, 5, 6, 8, 10": the scenes PlayEnters accepts.
std::string EnteredSceneNames();
