#pragma once

class Report;

/// @name Outside.cpp: the executable and the bare viewer, watched on the screen
/// @{
void measureStart(Report& report);
void measureMemory(Report& report);
/// @}

/// @name Inside.cpp: the program in this process
/// @{
void measureZoom(Report& report);
void measureEdits(Report& report);
void measureBulk(Report& report);
void measureDatabase(Report& report);
/// @}

/// @name Channel.cpp: the single-instance server in this process
/// @{
void measureChannel(Report& report);
/// @}
