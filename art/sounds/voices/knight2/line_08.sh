# The Knight, his squeaky, startled voice.
LINE="Aha!"
VOICE=en-gb-scotland+m1 PITCH=78 SPEED=185 SHIFT=550
source sounds/voices/voice.bash
