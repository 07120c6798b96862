#pragma once

/// Describes the class the header is named after.
/// \class lx::TFiltered
#include <vector>

// Above an include: no documentation.
#include <string>

namespace lx {

// Stands alone: a blank line follows.

/// Documents the class.
///
/// A second paragraph.
class TFiltered
{
    // Above an access specifier: no documentation.
public:
    /// Already documentation.
    int A = 0; // trailing comment
    //! Qt style documentation.
    int B = 0;
    /// Documents the member.
    int C = 0;
    // Above a closing brace: no documentation.
};

} // namespace lx
// The end of the file.
