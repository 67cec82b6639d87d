# The King: slow, grand and hard to please, in his echoing hall.
LINE="Pathetic!"
VOICE=en-gb-x-rp+grandpa PITCH=32 SPEED=125 SHIFT=-120 TEMPO=0.95 ROOM=35
source sounds/voices/voice.bash
