/*
 * When the screen wakes for the writing activity, destroys the rows handed to it; for another
 * activity it returns before touching them.
 */
#include "shell/WritingSetUp.h"

#include "content/Practice.h"
#include "platform/engine/ReferenceRemap.h"
#include "shell/ScreenNames.h"

namespace numerale {

void WritingSetUp::awake() {
    if (practice_->activityScreen != ScreenNames::writing) return;
    answerButtonsRow.destroy();
    for (const ObjectRef& row : unwritableRows) row.destroy();
}

void WritingSetUp::remapReferences(ReferenceRemap& remap) {
    remap(answerButtonsRow);
    remap(unwritableRows);
}

}  // namespace numerale
