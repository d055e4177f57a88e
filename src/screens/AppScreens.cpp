#include "screens/AppScreens.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace numerale {

void AppScreens::registerAll(Engine& engine) {
    engine.registerScreen(std::string(kFirst), [](Engine& e) {
        const ObjectRef canvas = e.createObject("Canvas");
        canvas.setLayout(RectLayout::stretched());
        const ObjectRef play = e.createObject("Play", canvas);
        play.setLayout(RectLayout::centred({240, 64}));
        Image& face = play.addComponent<Image>();
        face.color = {0.17f, 0.42f, 0.69f, 1};
        face.shape = "rounded";
        Button& button = play.addComponent<Button>();
        const ObjectRef caption = e.createObject("Caption", play);
        caption.setLayout(RectLayout::stretched());
        Label& text = caption.addComponent<Label>();
        text.text = "Înțelege <b>";
        text.fontSize = 22;
        text.color = {1, 1, 1, 1};
        button.onClick.addListener([play] { play.setRotation(play.rotation() + 10); });
    });
}

}  // namespace numerale
