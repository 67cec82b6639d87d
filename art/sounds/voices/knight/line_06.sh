# The Knight, his bold voice.
LINE="Oof!"
VOICE=en-gb+m3 PITCH=58 SPEED=165 SHIFT=300
source sounds/voices/voice.bash
