# Armoured footstep, variant 1.
THUD=300 CLINK=2150 LAG=0.012
source sounds/steps/step.bash
