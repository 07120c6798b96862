#pragma once

#include "LxChartlibExport.h"

namespace lx {

// Registers the chart library's set types and streamable classes with the platform's class
// list, so that documents can name them and Clone can make them. Runs once; later calls do
// nothing. Every decoration calls it when it is made.
LX_CHARTLIB_EXPORT void RegisterChartClasses();

} // namespace lx
