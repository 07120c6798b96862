#pragma once

// The consumer's own header of a name the libraries use too: the consumer's code must get
// this one, and the libraries' headers their own.
#define CONSUMER_OWN_TCOLOR 1

struct TColor
{
    int Consumer = 0;
};
