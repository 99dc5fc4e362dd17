// Sound objects.
#pragma once

int SoundRelease();
