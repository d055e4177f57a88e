#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The notice that tells the learner, in one sentence, what became of the history kept on the device when it
// is not simply kept: a stored history that could not be read, a level that could not be stored, an app
// updated in another tab (whose history this one must not touch, and which a restart brings here). It shows
// what the history's keeper tells it: once its screen has started, it calls `whenStarted`, which the screen
// gives to hand it to the keeper.
class HistoryNotice : public ComponentOf<HistoryNotice, AlertPanel> {
  public:
    enum class Kind { Unreadable, Updated, Full, Refused };

    static constexpr std::string_view kUnreadable =
        "Istoricul tău salvat nu a putut fi citit, așa că l-am păstrat deoparte, neatins, și începi unul "
        "nou.";
    static constexpr std::string_view kUpdated =
        "Aplicația a fost actualizată într-o altă filă, așa că progresul de aici nu se mai salvează până nu "
        "reîncarci pagina.";
    static constexpr std::string_view kFull =
        "Nivelul nu a putut fi salvat, fiindcă spațiul de stocare al browserului e plin: îl păstrăm cât timp "
        "aplicația rămâne deschisă și încercăm din nou după nivelul următor.";
    static constexpr std::string_view kRefused =
        "Nivelul nu a putut fi salvat, fiindcă browserul nu păstrează datele acestui site: îl păstrăm cât "
        "timp "
        "aplicația rămâne deschisă și încercăm din nou după nivelul următor.";
    static constexpr std::string_view kButtonCaption = "Am înțeles";

    ObjectRef restartButton;  // shown for an app updated elsewhere
    std::function<void(HistoryNotice& notice)> whenStarted;

    HistoryNotice() : ComponentOf(kUnreadable, kButtonCaption) {}

    void start() override;
    // Shows the notice's sentence for `kind`.
    void tell(Kind kind);
    // Starts the app anew, in the version the device holds now.
    void restart();

    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
