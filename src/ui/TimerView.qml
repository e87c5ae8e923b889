import QtQuick
import Zorv.Ui

// The time left of a timed screen, counted in whole seconds since the label first ticked. The
// caller keeps the count: it binds `seconds` and stores what `secondsWritten` hands it, and leaves
// the screen on `finish` (reported once, with the limit).
ShadowText {
    id: root

    required property int duration
    property int seconds: 0
    signal secondsWritten(int seconds)
    signal finish(int duration)

    text: clock.format(root.seconds, root.duration)
    font: Fonts.dinRegular(30)
    color: Colors.fromHex("#ffffff")
    leftPadding: 5
    rightPadding: 5
    maximumLineCount: 1

    CountdownClock {
        id: clock
        duration: root.duration
    }
    Timer {
        interval: 1000
        repeat: true
        running: !clock.stopped
        onTriggered: {
            const result = clock.tick(Date.now(), root.seconds)
            root.secondsWritten(result.seconds)
            if (result.finished) root.finish(root.duration)
        }
    }
}
