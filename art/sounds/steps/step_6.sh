# Armoured footstep, variant 6.
THUD=300 CLINK=2700 LAG=0.013
source sounds/steps/step.bash
