# The Knight, his bold voice.
LINE="Not the face!"
VOICE=en-gb+m3 PITCH=58 SPEED=165 SHIFT=300
source sounds/voices/voice.bash
