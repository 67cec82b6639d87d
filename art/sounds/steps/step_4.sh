# Armoured footstep, variant 4.
THUD=320 CLINK=2520 LAG=0.010
source sounds/steps/step.bash
