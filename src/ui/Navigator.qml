pragma Singleton
import QtQuick
import QtQuick.Controls

// The one way a screen goes onto the game's stack. The screen gets the stack to open its own
// screens on, and its back arrow and its close button take it off again: once, whichever fires
// first, and only while it is the top screen, so a screen that turns back into close (or pops
// itself as well) never takes the screen beneath with it.
QtObject {
    function push(stack, component, properties) {
        if (!stack || !component) return null
        const screen = stack.push(component, properties || {})
        if (!screen) return null
        if ("navigation" in screen && !screen.navigation) screen.navigation = stack
        const leave = () => { if (stack.currentItem === screen) stack.pop() }
        if (screen.backRequested) screen.backRequested.connect(leave)
        if (screen.closeRequested) screen.closeRequested.connect(leave)
        return screen
    }
}
