pragma Singleton
import QtQuick

// Common insets of the list screens.
QtObject {
    readonly property real topPadding: 10.0
}
