#include "GalleryPage.h"
#include "GalleryTextPage.h"

namespace {

class OverviewPage : public gallery::GalleryTextPage
{
public:
    OverviewPage()
        : GalleryTextPage(QStringLiteral(
            "<h1>Lx Chart components</h1>"
            "<p>A chart panel with axes, legend and decorations, chart kinds for lines, areas, "
            "bars, pies, points, shapes, arrows, levels, guides, nested charts and graphs, and "
            "editors for the knowledge base of an inference engine.</p>"
            "<p>Each page of this gallery shows one part of the library.</p>"))
    {
    }
};

} // namespace

GALLERY_PAGE(OverviewPage, "00-overview", "Overview");
