// Lock-on of the bosses: each boss's left and right lock points, which the
// boss lasers fly at.
#pragma once

// Offers every point of every boss whose box holds the lock area's centre.
void LockBossPoints();

// Locks point `point` of one boss's left or right array and places the points
// relative to the boss as it stands now.
void MarkLockedBoss1LeftPoint(int point);
void MarkLockedBoss1RightPoint(int point);
void MarkLockedAltBoss2LeftPoint(int point);
void MarkLockedAltBoss2RightPoint(int point);
void MarkLockedBoss5LeftPoint(int point);
void MarkLockedBoss5RightPoint(int point);
void MarkLockedBoss3LeftPoint(int point);
void MarkLockedBoss3RightPoint(int point);
void MarkLockedBoss4LeftPoint(int point);
void MarkLockedBoss4RightPoint(int point);
void MarkLockedAltBoss4LeftPoint(int point);
void MarkLockedAltBoss4RightPoint(int point);
void MarkLockedBoss2LeftPoint(int point);
void MarkLockedBoss2RightPoint(int point);
void MarkLockedAltBoss5LeftPoint(int point);
void MarkLockedAltBoss5RightPoint(int point);
