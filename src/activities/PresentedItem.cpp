#include "activities/PresentedItem.h"

#include "content/LoadingData.h"
#include "content/NrGenerator.h"

namespace numerale {

PresentedItem PresentedItem::drawNext(NrGenerator& generator) {
    LoadingData::nrItemi += 1;
    PresentedItem presented;
    presented.item = generator.generateElement();
    // The generator leaves its category as it was for the error item: taken from it, the error would count
    // in the previous item's category.
    if (!NrGenerator::isErrorItem(presented.item)) presented.category = generator.categorieCurenta;
    LoadingData::categorii.countPresented(presented.category);
    return presented;
}

}  // namespace numerale
