# Armoured footstep, variant 5.
THUD=360 CLINK=2260 LAG=0.006
source sounds/steps/step.bash
