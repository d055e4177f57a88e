#include "content/ExerciseItem.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/TextCase.h"

namespace numerale {

std::string ExerciseItem::wordsAloud() const { return TextCase::toLower(words); }

std::string ExerciseItem::writtenShown() const { return NumberFormat::groupDigits(written); }

}  // namespace numerale
