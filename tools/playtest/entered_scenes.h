// The scenes a run can stop at with --until-scene alone: those play enters.
#pragma once
#include <string>

// The title, every stage, and every scene a stage's boss defeat opens (the
// ending); not the empty numbers nor the select screens nothing leads to.
bool PlayEnters(int scene);
// The scenes PlayEnters accepts, as a list for messages ("1, 2, ...").
std::string EnteredSceneNames();
