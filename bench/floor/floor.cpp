// The floor of the web benchmark: the least a page can be whose one tap its program handles. Its first screen
// is the page's one div, drawn before any script; the program, built as small as em++ makes it, takes the
// div's tap over when it starts and marks that moment as the app marks its first screen drawn, in the next
// frame.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace {

// NOLINTBEGIN: the page's side, in JavaScript.
EM_JS(void, markStarted, (),
      { requestAnimationFrame(function() { performance.mark('numerale-first-screen-drawn'); }); });

EM_JS(void, showTapped, (), { document.getElementById('floor').textContent = 'Atins'; });
// NOLINTEND

EM_BOOL onTap(int /*eventType*/, const EmscriptenMouseEvent* /*event*/, void* /*userData*/) {
    showTapped();
    return EM_TRUE;
}

}  // namespace

int main() {
    emscripten_set_click_callback("#floor", nullptr, EM_FALSE, onTap);
    markStarted();
    return 0;
}
