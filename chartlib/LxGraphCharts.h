#pragma once

// The graph chart: nodes on levels, linked by arrows, laid out by level.
#include "TLxGraphChart.h"
#include "TLxGraphChartLink.h"
#include "TLxGraphChartLinks.h"
#include "TLxGraphChartValue.h"
#include "TLxGraphChartValues.h"
