// Homing lightning lasers at the bosses: a left and a right set per boss,
// laser k flying at lock point k of its side.
#pragma once

// Draw the set's flying lasers as the boss's set shows them to each ship type.
void DrawLeftHomingLaserAtBoss1();
void DrawRightHomingLaserAtBoss1();
void DrawLeftHomingLaserAtAltBoss2();
void DrawRightHomingLaserAtAltBoss2();
void DrawLeftHomingLaserAtBoss5();
void DrawRightHomingLaserAtBoss5();
void DrawLeftHomingLaserAtBoss3();
void DrawRightHomingLaserAtBoss3();
void DrawLeftHomingLaserAtBoss4();
void DrawRightHomingLaserAtBoss4();
void DrawLeftHomingLaserAtAltBoss4();
void DrawRightHomingLaserAtAltBoss4();
void DrawLeftHomingLaserAtBoss2();
void DrawRightHomingLaserAtBoss2();
void DrawLeftHomingLaserAtAltBoss5();
void DrawRightHomingLaserAtAltBoss5();

// Launch a laser at every locked, visible point whose laser is free.
void ArmLeftHomingLaserAtBoss1();
void ArmRightHomingLaserAtBoss1();
void ArmLeftHomingLaserAtAltBoss2();
void ArmRightHomingLaserAtAltBoss2();
void ArmLeftHomingLaserAtBoss5();
void ArmRightHomingLaserAtBoss5();
void ArmLeftHomingLaserAtBoss3();
void ArmRightHomingLaserAtBoss3();
void ArmLeftHomingLaserAtBoss4();
void ArmRightHomingLaserAtBoss4();
void ArmLeftHomingLaserAtAltBoss4();
void ArmRightHomingLaserAtAltBoss4();
void ArmLeftHomingLaserAtBoss2();
void ArmRightHomingLaserAtBoss2();
void ArmLeftHomingLaserAtAltBoss5();
void ArmRightHomingLaserAtAltBoss5();
// The lock-on block's arming: all of the above, in this order.
void ArmBossLasers();

// Steer and move the set's lasers; one that reaches its point hurts the boss.
void MoveLeftHomingLaserAtBoss1();
void MoveRightHomingLaserAtBoss1();
void MoveLeftHomingLaserAtAltBoss2();
void MoveRightHomingLaserAtAltBoss2();
void MoveLeftHomingLaserAtBoss5();
void MoveRightHomingLaserAtBoss5();
void MoveLeftHomingLaserAtBoss3();
void MoveRightHomingLaserAtBoss3();
void MoveLeftHomingLaserAtBoss4();
void MoveRightHomingLaserAtBoss4();
void MoveLeftHomingLaserAtAltBoss4();
void MoveRightHomingLaserAtAltBoss4();
void MoveLeftHomingLaserAtBoss2();
void MoveRightHomingLaserAtBoss2();
void MoveLeftHomingLaserAtAltBoss5();
void MoveRightHomingLaserAtAltBoss5();
