#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/PracticeDays.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/BarChart.h"
#include "progress/PageCursor.h"

namespace numerale {

struct Practice;

// The progress screen: the count of items due for review today and, for one category at a time among those
// practised on the kept days (in the set-up menu's order), the share of answers right at the first try on
// each day, drawn as the results chart's bars, and each day's figures in a list, newest first, a page of
// kDaysPerPage at a time. The arrows go round the categories practised and are hidden while there is only
// one; with none practised a line says so in place of the chart and the list.
class ProgressView : public ComponentOf<ProgressView> {
  public:
    explicit ProgressView(Practice& practice) : practice_(&practice) {}
    static constexpr int32_t kDaysPerPage = 7;
    static constexpr std::string_view kNothingDue = "progress.nothingDue";  // its text's key

    // Set by the screen's data.
    ComponentRef<Label> dueLine;
    ObjectRef practised;  // the category's name, its arrows, its chart and its list of days
    ObjectRef none;       // says that nothing was practised yet
    ComponentRef<Label> categoryName;
    ObjectRef previousCategory;
    ObjectRef nextCategory;
    ComponentRef<BarChart> graph;
    ObjectRef dayRowTemplate;  // a list item with the texts "Date", "Answered" and "FirstTry"
    ObjectRef dayRows;         // the list the rows are made in
    ObjectRef pager;           // the way to the other pages of days
    ObjectRef previousPage;
    ObjectRef nextPage;
    ComponentRef<Label> pageNumber;

    void start() override;
    // The history as it is now, its first category practised shown.
    void show();
    void showNextCategory();
    void showPreviousCategory();
    void showNextPage();
    void showPreviousPage();

    // The keys of the categories practised, and the one shown (none while none was practised).
    const std::vector<std::string>& categories() const { return categories_; }
    std::string shownCategory() const;

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void showCategory(size_t index);
    void showPage();
    void fillRow(const ObjectRef& row, const DayFigure& figure);

    std::vector<std::string> categories_;
    size_t shown_ = 0;
    std::vector<DayFigure> newestFirst_;
    std::vector<ObjectRef> made_;
    PageCursor pages_{kDaysPerPage};
    Practice* practice_;
};

}  // namespace numerale
