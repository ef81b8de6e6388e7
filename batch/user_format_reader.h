#pragma once

// The batch reader of text, CSV and dBase files in the user input format, and
// the installation of the shapefile and user-format readers in the run.

#include "batch/batch_run.h"

namespace zx {

void ConvertUserFormatFile(BatchFrame& frame);

// Puts ConvertShpFile and ConvertUserFormatFile into the run's reader seam.
void InstallShapeAndUserFormatReaders();

} // namespace zx
