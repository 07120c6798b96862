/*
 * Passes construction on to the base collection and makes further collections of the same type.
 */
#include "TLxPieChartValues.h"

namespace lx {

TLxPieChartValues::TLxPieChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                     const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
}

std::unique_ptr<TLxChartValues> TLxPieChartValues::Create(TPersistent *Owner,
                                                          const TLxChartValueClass &ItemClass) const
{
    // Owner and ItemClass come from the caller; Construction takes its default.
    return std::make_unique<TLxPieChartValues>(Owner, ItemClass);
}

} // namespace lx
